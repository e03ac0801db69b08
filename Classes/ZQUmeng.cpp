/*
 * Passes analytics events and page begin and end marks to a static method of the host's main
 * activity.
 */
#include "ZQUmeng.h"

#include "JNItools.h"
#include "stage/host/Host.h"

void sendUmengMsg(const char* name, UMengEventType type) {
    // The signature means a String and an int, with no result.
    stage::host::callStaticVoid(kHostMainActivityClass, "sendMSG_UmengAnalytics",
                                "(Ljava/lang/String;I)V", name, static_cast<int>(type));
}

void ZQUmeng::event(const char* name) {
    sendUmengMsg(name, UMENG_EVENT);
}
void ZQUmeng::beginLogPageView(const char* name) {
    sendUmengMsg(name, UMENG_BEGIN_PAGE);
}
void ZQUmeng::endLogPageView(const char* name) {
    sendUmengMsg(name, UMENG_END_PAGE);
}
