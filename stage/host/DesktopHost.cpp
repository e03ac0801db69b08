/*
 * Answers host calls from a table of in-process functions. Both call methods go through dispatch,
 * which looks the answer up under the mutex, checks the call against its signature and then runs
 * the answer unlocked.
 */
#include "stage/host/DesktopHost.h"

#include "stage/base/Log.h"
#include "stage/host/MethodSignature.h"

namespace stage::host {

void DesktopHost::on(const std::string& classPath, const std::string& method,
                     const std::string& signature, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second registration under the same key replaces the first.
    answers_[Key{classPath, method, signature}] = std::move(answer);
}

bool DesktopHost::handles(const std::string& classPath, const std::string& method,
                          const std::string& signature) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_.count(Key{classPath, method, signature}) > 0;
}

bool DesktopHost::dispatch(const HostCall& call, char returnType) {
    Answer answer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = answers_.find(Key{call.classPath, call.method, call.signature});
        // Copied because the entry may be replaced through on once the lock is released, even by
        // the running answer.
        if (it != answers_.end()) answer = it->second;
    }
    // An unknown key leaves answer empty and so is skipped just like arguments or a return type
    // that do not match the signature.
    if (!answer || !MethodSignature::parse(call.signature).fits(call.args, returnType)) {
        log("host: desktop host lacks %s.%s %s, skipped", call.classPath.c_str(),
            call.method.c_str(), call.signature.c_str());
        return false;
    }
    // Called outside the lock: an answer may call an entry point that calls the host again.
    return answer(call);
}

void DesktopHost::callVoid(const HostCall& call) {
    dispatch(call, 'V');
}

bool DesktopHost::callBool(const HostCall& call) {
    return dispatch(call, 'Z');
}

}  // namespace stage::host
