#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "JavaProcess.h"

namespace seaside::test {

// A suite whose tests share one JVM run, started before its first test: `Self` gives the run in
// a static `JavaOptions javaOptions()`.
template <class Self>
class JavaSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { run_ = std::make_unique<JavaRun>(runJava(Self::javaOptions())); }
    static void TearDownTestSuite() { run_.reset(); }
    static const JavaRun& run() { return *run_; }

  private:
    static inline std::unique_ptr<JavaRun> run_;
};

}  // namespace seaside::test
