#pragma once

// The kind of an analytics message, sent to the host as an int.
enum UMengEventType {
    UMENG_EVENT = 0,
    UMENG_BEGIN_PAGE = 1,
    UMENG_END_PAGE = 2,
};

// Sends one analytics message through the host ("sendMSG_UmengAnalytics").
void sendUmengMsg(const char* name, UMengEventType type);

class ZQUmeng {
  public:
    static void event(const char* name);
    static void beginLogPageView(const char* name);
    static void endLogPageView(const char* name);
};
