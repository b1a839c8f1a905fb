/*
 * Gives the panels fixed names in code, so that callers do not repeat the ids. The constants are
 * char arrays: `==` between two of them compares addresses, so compare them as strings. `Table`
 * lists the same panels at run time and has to be kept in step with this list.
 */
#pragma once

#include <span>

#include "framework/ui/panel_id_tables.h"

/// The ids of the game's panels. Each is the id of a template in the catalogue, if the game has that panel.
namespace gameplay::UIPanels {

inline constexpr char ResultPanel[] = "007c4070b9869462dacbaf6f0a04eaed";
inline constexpr char NotificationPopupPanel[] = "9d201451a9181403ebca3eb043459198";
inline constexpr char MenuPanel[] = "d4876a922262b4097803be66e6f555fa";
inline constexpr char DialoguePopupPanel[] = "c59612a4b57a248d1949fb36d2cc7bc8";
inline constexpr char CoinsPanel[] = "15d617a8cbbb645e5bd1aa43a77f8057";
inline constexpr char LosePanel[] = "b7d00f8abd0d2405786e0a6bb215ad2c";
inline constexpr char ConfirmPopupPanel[] = "f596e10b517dd461e96f2d4e2f628701";
inline constexpr char LoadingPanel[] = "6047015e28a30406eb835efa486bfb5d";
inline constexpr char RestartPanel[] = "603a8a9e241c2415d883616a60e41ce7";
// `Tutorial::Hud` asks for the panel with this id as an `ITutorialHud`, so hints appear only if
// that panel implements the interface. `EventGamePanel` has a different id and is not found that
// way.
inline constexpr char GamePanel[] = "8b10bf539fea140e78dda7494f60a363";
inline constexpr char DefeatPanel_A[] = "12f0aea8bea1843569f9b8b3a7fbcd96";
inline constexpr char SettingsPanel[] = "5a0bbf510eeeb4dac9966cbb4b0c0ee2";
inline constexpr char ProgressTrackerPanel[] = "378f5efd3f0ce479a8b6dc38435518c9";
inline constexpr char ShopPanel[] = "337b8219c3e5b4a5d940d69665b4098f";
inline constexpr char DefeatPanel_B[] = "02d89b772da00451ba19e3c16cda8c3f";
inline constexpr char DefeatPanel[] = ";";
inline constexpr char RewardSkinPanel[] = "e0efe44bea68d48d181be380620a1ec6";
// The same id as `MenuPanel`, so both names lead to one template and the id alone cannot tell
// which name was used. If the two are to stay one panel, change both together.
inline constexpr char CustomMenuPanel[] = "d4876a922262b4097803be66e6f555fa";
inline constexpr char AbilityShopPanel[] = "61b89a371e22f4328b98b9abf965d086";
inline constexpr char EventPreviewPanel[] = "09fdbaee75178467188a6b67a17ab12e";
inline constexpr char EventMapPanel[] = "aa559cd4e7b484fd589fba305d0b1003";
inline constexpr char FoldingPanel[] = "8859b646351d64978b94e6e260a17df1";
inline constexpr char EventProgressTrackerPanel[] = "792c930d23fe340f2bb80155db2bf1f1";
inline constexpr char EventGamePanel[] = "fb455315f394a4715ac2b312681236ef";
inline constexpr char EventDefeatPanel[] = "466f92da12eb34de3aa04cc1fe6df0cd";
inline constexpr char EventWinPanel[] = "cd117eb434f9043c9a3c50585bcc881c";
inline constexpr char EventRewardSkinPanel[] = "269d4b3c1d93340e9baec9de93b4724c";
inline constexpr char EventEndPanel[] = "91c985daaef3c4795b113a51e8b52332";

// The span stays valid for as long as the program runs, so callers may keep it.
std::span<const framework::NamedPanelId> Table();

}  // namespace gameplay::UIPanels
