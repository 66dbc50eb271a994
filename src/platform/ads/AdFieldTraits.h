#pragma once

#include <memory>

#include "platform/ads/InterstitialAd.h"
#include "platform/core/FieldTraits.h"

namespace platform {

// An advert object is working state: dumps show its unit id and whether it is loaded,
// content can only leave it empty, and a copy shares the advert.
template <>
struct FieldTraits<std::shared_ptr<InterstitialAd>> : PlainFieldTraits {
  static Json Dump(const std::shared_ptr<InterstitialAd>& v, const DumpContext&) {
    if (!v) return nullptr;
    return Json{{"unitId", v->unitId()}, {"loaded", v->IsLoaded()}};
  }
  static bool Load(std::shared_ptr<InterstitialAd>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_null()) return ctx.Fail("an advert is made at run time; leave it out or null");
    v.reset();
    return true;
  }
};

}  // namespace platform
