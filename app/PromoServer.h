#pragma once

#include <string>

// Points the promotion catalogue at another server than the build's SEASIDE_PROMO_SERVER.
// False (logged) when this build's game has no promotion catalogue to point.
bool usePromoServer(const std::string& address);

namespace promo {
class PromoHttpServer;
}

// Starts `server` on a free loopback port with the promotion icons of the asset pack at `assets`
// and points the catalogue at it. False (logged, prefixed by `who`) when it cannot start.
bool serveOwnPromotions(promo::PromoHttpServer& server, const std::string& assets, const char* who);
