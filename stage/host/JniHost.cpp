/*
 * Carries a host call into the JVM through JNI. invoke checks the arguments against the signature,
 * gets an environment for the current thread, looks up the class and static method, converts the
 * arguments, makes the call and releases its local references. Exceptions raised by these steps
 * are cleared before it returns. A thread attached here stays attached until it ends, so later
 * calls on it skip the attach.
 */
#include "stage/host/JniHost.h"

#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/host/MethodSignature.h"

namespace stage::host {

namespace {

// Detaches a thread that JniHost attached, when the thread ends.
struct AttachedThread {
    // Stays null on threads that were already attached, so the destructor does not detach a thread
    // that others manage.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

// NewStringUTF wants modified UTF-8 and misreads 4-byte sequences or bad bytes; UTF-16 is exact.
// Invalid input becomes U+FFFD.
std::u16string utf16(const std::string& text) {
    // Smallest code point allowed for each number of continuation bytes; a lower value is an
    // overlong form. Bytes C0 80, for example, decode to 0, which is below 0x80.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes, read from the high bits of the lead byte; -1 marks a byte
        // that cannot start a sequence.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        // The mask removes the length bits. For E2 82 AC the lead gives 2, and the loop then
        // builds 0x82 and 0x20AC.
        char32_t code = ok ? (lead & (0x7F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Testing ok first keeps -1 from being used as an index. Surrogate values are refused too,
        // since UTF-8 may not encode them.
        ok = ok && code >= kMinimum[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!ok) {
            out.push_back(u'\uFFFD');
            // Skipping a single byte lets decoding resume right after it, so a valid character
            // following a broken one is kept.
            ++i;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into the pair D83D DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// Clears a pending exception; true if there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JNIEnv* JniHost::environment() {
    JNIEnv* env = nullptr;
    jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    // Attaching helps only a detached thread; another status, such as an unsupported version, is
    // final.
    if (status != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    tAttached.vm = vm_;
    return env;
}

bool JniHost::invoke(const HostCall& call, char returnType, bool* result) {
    const char* cls = call.classPath.c_str();
    const char* name = call.method.c_str();
    const char* sig = call.signature.c_str();
    if (!MethodSignature::parse(call.signature).fits(call.args, returnType)) {
        log("host: %s.%s %s does not fit its arguments, skipped", cls, name, sig);
        return false;
    }
    JNIEnv* env = environment();
    if (!env) {
        log("host: cannot attach to the JVM, %s.%s skipped", cls, name);
        return false;
    }
    if (env->ExceptionCheck()) {
        // Not ours to clear; calling into the VM now is not allowed.
        log("host: a Java exception is pending, %s.%s skipped", cls, name);
        return false;
    }
    jclass klass = env->FindClass(cls);
    if (!klass) {
        // A failed lookup leaves an exception pending, which would block later JNI calls on this
        // thread.
        clearException(env);
        log("host: class %s not found, %s skipped", cls, name);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(klass, name, sig);
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(klass);
        log("host: %s lacks %s %s, skipped", cls, name, sig);
        return false;
    }

    std::vector<jvalue> values(call.args.size());
    std::vector<jstring> strings;
    bool built = true;
    for (size_t i = 0; i < call.args.size() && built; ++i) {
        const HostArg& arg = call.args[i];
        if (auto* v = std::get_if<int>(&arg)) {
            values[i].i = *v;
        } else if (auto* b = std::get_if<bool>(&arg)) {
            values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (auto* f = std::get_if<float>(&arg)) {
            values[i].f = *f;
        } else {
            std::u16string text = utf16(std::get<std::string>(arg));
            // The length is in UTF-16 units, so surrogate pairs count as two and embedded zeros
            // survive.
            jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                                       static_cast<jsize>(text.size()));
            if (!s) {
                clearException(env);
                built = false;
                break;
            }
            strings.push_back(s);
            values[i].l = s;
        }
    }

    bool ok = built;
    if (built) {
        if (returnType == 'Z') {
            jboolean answer = env->CallStaticBooleanMethodA(klass, method, values.data());
            *result = answer == JNI_TRUE;
        } else {
            env->CallStaticVoidMethodA(klass, method, values.data());
        }
        // A result is meaningless after a throw, so ok becomes false and callBool ignores it.
        if (clearException(env)) {
            log("host: %s.%s threw an exception", cls, name);
            ok = false;
        }
    } else {
        log("host: cannot make a Java string, %s.%s skipped", cls, name);
    }
    // An attached native thread has no Java frame whose return would free these references, so
    // they would pile up. This also covers strings made before a failed one.
    for (jstring s : strings) env->DeleteLocalRef(s);
    env->DeleteLocalRef(klass);
    return ok;
}

void JniHost::callVoid(const HostCall& call) {
    bool unused = false;
    invoke(call, 'V', &unused);
}

bool JniHost::callBool(const HostCall& call) {
    bool result = false;
    return invoke(call, 'Z', &result) && result;
}

}  // namespace stage::host
