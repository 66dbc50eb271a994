/*
 * Copies SDL's preferred locales, in SDL's order, into strings such as "de_DE", or "de" without a
 * country; a null language ends SDL's list.
 */
#include "platform/ui/SystemLocales.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> SystemLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (const SDL_Locale* l = locales; l->language; ++l) {
    out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
  }
  SDL_free(locales);
  return out;
}

}  // namespace platform
