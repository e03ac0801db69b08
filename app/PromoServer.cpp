/*
 * Hands the promotion address to ZQHttpSingleton when that header is in the build, and otherwise
 * logs it as ignored and returns false.
 */
#include "PromoServer.h"

#include "stage/base/Log.h"

#if __has_include("ZQHttpSingleton.h")
#include "ZQHttpSingleton.h"
#define SEASIDE_HAS_PROMO_CATALOGUE 1
#endif

bool usePromoServer(const std::string& address) {
#ifdef SEASIDE_HAS_PROMO_CATALOGUE
    ZQHttpSingleton::setServerAddress(address);
    return true;
#else
    stage::log("seaside: --promo %s ignored: this build has no promotion catalogue",
               address.c_str());
    return false;
#endif
}
