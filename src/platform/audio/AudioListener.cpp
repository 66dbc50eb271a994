/*
 * Keeps the audio service's listener at this object: Tell sets it on enable and in each
 * LateUpdate, and disabling clears it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace platform {

void AudioListener::Describe(TypeBuilder<AudioListener>& t) { t.Field("halfWidth", &AudioListener::halfWidth); }

void AudioListener::OnEnable() { Tell(); }

void AudioListener::OnDisable() {
  // With no listener set, WorldGains plays world sounds centred at full strength.
  if (Audio* audio = Audio::Of(scene())) audio->ClearListener();
}

void AudioListener::LateUpdate() { Tell(); }

void AudioListener::Tell() {
  Audio* audio = Audio::Of(scene());
  if (!audio) return;
  const Camera* camera = gameObject().GetComponent<Camera>();
  audio->SetListener(transform().position().xy(), camera ? camera->halfExtents().x : halfWidth);
}

}  // namespace platform
