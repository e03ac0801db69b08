#pragma once

#include <string>

// Points the promotion catalogue at another server than the build's SEASIDE_PROMO_SERVER.
// False (logged) when this build's game has no promotion catalogue to point.
bool usePromoServer(const std::string& address);
