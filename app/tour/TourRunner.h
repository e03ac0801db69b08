#pragma once

#include <string>
#include <vector>

#include "tour/ContactSheet.h"
#include "tour/EventLog.h"
#include "tour/TourScript.h"

namespace stage {
class HeadlessRunner;
}

namespace tour {

// Plays tour steps on a headless runner and writes into the output folder: one PNG per
// screenshot step, "contact-sheet.png" and "events.log".
class TourRunner {
  public:
    static constexpr const char* kContactSheet = "contact-sheet.png";
    static constexpr const char* kEventLog = "events.log";

    TourRunner(stage::HeadlessRunner& runner, EventLog& events, std::string outDir);

    void run(const std::vector<Step>& steps);
    // Writes the contact sheet and the event log; false when a screenshot or file failed.
    bool finish();
    const std::vector<ContactSheet::Entry>& shots() const { return shots_; }

  private:
    void play(const Step& step);
    void frames(int n);

    stage::HeadlessRunner& runner_;
    EventLog& events_;
    std::string outDir_;
    std::vector<ContactSheet::Entry> shots_;
    bool failed_ = false;
};

}  // namespace tour
