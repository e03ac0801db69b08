#pragma once

// The whole engine layer.
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/base/Ptr.h"
#include "stage/base/Random.h"
#include "stage/base/Singletons.h"
#include "stage/base/Types.h"

#include "stage/action/Action.h"
#include "stage/action/ActionComposite.h"
#include "stage/action/ActionEase.h"
#include "stage/action/ActionInstant.h"
#include "stage/action/ActionInterval.h"

#include "stage/core/ActionManager.h"
#include "stage/core/Director.h"
#include "stage/core/GridEffect.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/MainQueue.h"
#include "stage/core/Renderer.h"
#include "stage/core/Scheduler.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/core/TransitionFade.h"

#include "stage/scene/Layer.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"

#include "stage/io/FileUtils.h"
#include "stage/io/Plist.h"
#include "stage/io/UserDefault.h"

#include "stage/audio/AudioEngine.h"

#include "stage/ui/ScreenDensity.h"
#include "stage/ui/ScrollView.h"
