/*
 * Points the promotion catalogue at a given address or at a local server started here; whether the
 * build has a catalogue is settled at compile time by the presence of its header.
 */
#include "PromoServer.h"

#include "PromoHttpServer.h"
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

bool serveOwnPromotions(promo::PromoHttpServer& server, const std::string& assets,
                        const char* who) {
    std::string error;
    // Port 0 lets the system choose, so the address is asked for only after the start.
    if (!server.start(0, assets + "/moreapp/server", &error)) {
        stage::log("%s: no promotion server: %s", who, error.c_str());
        return false;
    }
    // Also false when the server runs but the build has no catalogue.
    return usePromoServer(server.address());
}
