/*
 * Ties a settings batch to a scope: construction opens it, destruction closes it.
 */
#include "platform/core/SettingsBatch.h"

#include "platform/core/Settings.h"

namespace platform {

SettingsBatch::SettingsBatch(Settings& settings) : settings_(settings) { settings_.BeginBatch(); }

SettingsBatch::~SettingsBatch() { settings_.EndBatch(); }

}  // namespace platform
