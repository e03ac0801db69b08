#pragma once

// What the host's native entry points do. Call them on the rendering thread: the exported
// JNI functions queue them there with Director::runOnMainThread; the desktop host calls them
// from its own (rendering-thread) answers.

// The intro video ended or was closed: the home scene goes on stage (once).
void nativePlayMovieEnd();
// The user confirmed the close question: the director ends.
void nativeCloseApp();
// The user cancelled the close question: the director resumes.
void nativeCancleCloseApp();
// The host asks for one of four games by catalogue id.
void nativeOpenLevel(int id);
// The host asks for the restaurant quiz.
void nativeToStarGame();
