/*
 * Shows and hides one panel from two button handlers, playing the click first.
 */
#include "game/ads/CloseAdsPanel.h"

#include "game/run/WiredObjects.h"

void CloseAdsPanel::OpenAdsPanelClick() {
    clickAudio->Play();
    adsPanel->SetActive(true);
}

void CloseAdsPanel::CloseAdsPanelClick() {
    clickAudio->Play();
    adsPanel->SetActive(false);
}
