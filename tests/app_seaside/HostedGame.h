#pragma once

#include <gtest/gtest.h>

#include "ZQMainLayer.h"
#include "harness/Scenario.h"
#include "host/DesktopHostApp.h"
#include "stage/host/Host.h"

// A headless game with the desktop host's screens (intro card, gate, corner, notices) over it.
struct HostedGame : ::testing::Test {
    harness::Scenario s;
    desktop::DesktopHostApp app;
    HostedGame() {
        stage::host::Host::useDesktop(app.backend());
        app.attach();
    }
    // Start-up through the host's intro card to the home screen, its board come down.
    void bootHome() {
        ASSERT_TRUE(s.bootWithoutVideoEnd());
        s.advance(desktop::HostOverlay::kTitleSeconds + 0.2);
        ASSERT_NE(s.first<ZQMainLayer>(), nullptr);
        s.advance(2.5);
    }
    desktop::HostOverlay* overlay() { return app.overlay(); }
};
