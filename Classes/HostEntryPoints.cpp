/*
 * Forwards each report or request from the host to its handler: the movie player, the director or
 * ZQUserSingleton.
 */
#include "HostEntryPoints.h"

#include "ANDROIDPlayMovie.h"
#include "ZQUserSingleton.h"
#include "stage/stage.h"

void nativePlayMovieEnd() {
    // Acted on once: a later report finds no holder.
    if (ANDROIDPlayMovie* player = ANDROIDPlayMovie::sharePlayer()) player->moviePlayEnd();
}

void nativeCloseApp() {
    stage::Director::getInstance()->end();
}

void nativeCancleCloseApp() {
    stage::Director::getInstance()->resume();
}

// The id is passed on unchanged, with no range check here.
void nativeOpenLevel(int id) {
    ZQUserSingleton::jniCallBack_openTheLevel(id);
}

void nativeToStarGame() {
    ZQUserSingleton::jniCallBack_openStarGame();
}
