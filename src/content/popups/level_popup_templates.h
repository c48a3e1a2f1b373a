#pragma once

/// The popups around a level: settings, rescue, win and lose, lives and coins.

namespace tindrel {

/// Each puts the templates of one family into the catalogue.
void RegisterSettingPopups();
void RegisterRescuePopups();
void RegisterWinPopups();
void RegisterLivesPopups();

}  // namespace tindrel
