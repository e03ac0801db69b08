/*
 * Stores host calls as text and answers them from configured values. A call is carried out when
 * its method is implemented, or all_ is set, and its arguments fit the signature; otherwise it is
 * still stored, but marked skipped. record reads and updates the shared tables under one mutex.
 */
#include "stage/host/RecordingHost.h"

#include "stage/base/Log.h"
#include "stage/host/MethodSignature.h"

namespace stage::host {

void RecordingHost::implement(const std::string& classPath, const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The key has no signature, so overloads of a method share this entry, and likewise their
    // answer and reaction.
    implemented_.insert({classPath, method});
}

void RecordingHost::implementAll(bool all) {
    std::lock_guard<std::mutex> lock(mutex_);
    all_ = all;
}

void RecordingHost::setBoolAnswer(bool answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultAnswer_ = answer;
}

void RecordingHost::setBoolAnswer(const std::string& classPath, const std::string& method,
                                  bool answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes precedence over the default answer, whichever of the two was set last.
    answers_[{classPath, method}] = answer;
}

void RecordingHost::onCall(const std::string& classPath, const std::string& method,
                           Reaction reaction) {
    std::lock_guard<std::mutex> lock(mutex_);
    reactions_[{classPath, method}] = std::move(reaction);
}

std::vector<RecordingHost::Call> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the caller's list stays unchanged while further calls come in.
    return calls_;
}

size_t RecordingHost::count(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    // Matches the name in any class and leaves out skipped calls, which calls() does list.
    for (auto& call : calls_) n += (!call.skipped && call.method == method) ? 1 : 0;
    return n;
}

void RecordingHost::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the history goes; implemented methods, answers and reactions stay configured.
    calls_.clear();
}

bool RecordingHost::record(const HostCall& call, char returnType, bool* answer) {
    Reaction reaction;
    bool done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Key key{call.classPath, call.method};
        Call entry{call.classPath, call.method, call.signature, {}, false};
        for (auto& arg : call.args) entry.args.push_back(argText(arg));
        bool known = all_ || implemented_.count(key) > 0;
        // Arguments that do not fit the signature would not reach a real host either.
        bool fits = MethodSignature::parse(call.signature).fits(call.args, returnType);
        entry.skipped = !known || !fits;
        // Stored before the reaction runs, so host calls made by the reaction come later in the
        // list.
        calls_.push_back(std::move(entry));
        done = known && fits;
        // A skipped call leaves *answer untouched.
        if (done) {
            auto it = answers_.find(key);
            *answer = it != answers_.end() ? it->second : defaultAnswer_;
            auto r = reactions_.find(key);
            // Copied so that onCall can replace the stored reaction while this one runs.
            if (r != reactions_.end()) reaction = r->second;
        }
    }
    if (!done) {
        log("host: %s.%s %s not implemented, skipped", call.classPath.c_str(), call.method.c_str(),
            call.signature.c_str());
        return false;
    }
    if (reaction) reaction(call);  // outside the lock: it may call the host again
    return true;
}

void RecordingHost::callVoid(const HostCall& call) {
    bool answer = false;
    record(call, 'V', &answer);
}

bool RecordingHost::callBool(const HostCall& call) {
    bool answer = false;
    // record must run first, as it fills answer; a skipped call gives false whatever the default
    // is.
    return record(call, 'Z', &answer) && answer;
}

}  // namespace stage::host
