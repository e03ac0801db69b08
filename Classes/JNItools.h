#pragma once

// The host's class paths, as its virtual machine names them.
constexpr const char* kHostMainActivityClass = "com/pemberol/english/Marvo/TolboGameActivity";
constexpr const char* kHostToolsClass = "com/pemberlo/nativetools/AndroidToolsForNative";
constexpr const char* kHostUserPluginClass = "com/pemberlo/plugin/credits/ZQCreditsActivity";

// Calls of static methods of the host's main activity. A method the host lacks is skipped.
class JNItools {
  public:
    // "()V"
    static void callJavaStaticVoidMathod(const char* name);
    // "(Ljava/lang/String;)V"
    static void callJavaStaticStringMathod(const char* name, const char* text);
    // "()Z"; false when the host lacks the method.
    static bool callJavaStaticGetbool(const char* name);
    // Asks the host's close-app question.
    static void callJavaPaseKeyBack();
    // Opens the host's page of the maker's other apps.
    static void callJavaToMore();
};
