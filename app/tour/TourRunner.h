#pragma once

#include <string>
#include <vector>

#include "stage/platform/PointerInput.h"
#include "tour/ContactSheet.h"
#include "tour/EventLog.h"
#include "tour/TourScript.h"

namespace stage {
class HeadlessRunner;
}

namespace tour {
class StepRecord;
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

    // From here on every input, screenshot and reload goes into `record`, and a screenshot is
    // taken before the first input in each new scene (and by markScene()), named "NN-Scene".
    void record(StepRecord* record) { record_ = record; }
    void markScene();

  private:
    void play(const Step& step);
    void frames(int n);
    void note(const Step& step);
    double inputMs() const;

    stage::HeadlessRunner& runner_;
    EventLog& events_;
    std::string outDir_;
    std::vector<ContactSheet::Entry> shots_;
    bool failed_ = false;
    StepRecord* record_ = nullptr;
    long frameBase_ = 0;  // the frame of the last reload
    std::string markedScene_;
    int marks_ = 0;
    stage::PointerInput pointers_;  // a step's finger gets its touch id as on a touch screen
};

}  // namespace tour
