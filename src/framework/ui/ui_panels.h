/*
 * Gives code a named constant for each framework panel id, to pass to calls such as
 * `UIManager::ShowPanel`, and offers the same ids with their names through `Table`. The constants
 * serve callers at compile time, while the table serves lookups from id to name.
 */
#pragma once

#include <span>

#include "framework/ui/panel_id_tables.h"

/// The ids of the framework's panels. Each is the id of a template in the catalogue, if the game has that panel.
namespace framework::UIPanels {

inline constexpr char BaseTutorialPanel[] = "9a373a01979e643c58f6aea9e644afca";
inline constexpr char BonusProgressGiftPanel[] = "4b2a6d868f9cf4312880843119589477";
inline constexpr char ConfirmPopupPanel[] = "f596e10b517dd461e96f2d4e2f628701";
inline constexpr char DialoguePopupPanel[] = "c59612a4b57a248d1949fb36d2cc7bc8";
inline constexpr char NotificationPopupPanel[] = "9d201451a9181403ebca3eb043459198";
inline constexpr char FortuneWheelPanel[] = "dba243e1826734b4bb7e7b299df7e416";
inline constexpr char LosePanel[] = "b7d00f8abd0d2405786e0a6bb215ad2c";
inline constexpr char MenuPanel[] = "d4876a922262b4097803be66e6f555fa";
inline constexpr char GiftsPanel[] = "3448d6e2511b841458b44b37a2e719bd";
inline constexpr char LevelMapPanel[] = "616bbd98feb964c30a84b191451b2674";
inline constexpr char LootboxPanel[] = "dfa58d9ff43864a0fbbf0ed8c105f4ce";
inline constexpr char CoinsPanel[] = "15d617a8cbbb645e5bd1aa43a77f8057";
inline constexpr char ResultPanel[] = "007c4070b9869462dacbaf6f0a04eaed";
inline constexpr char ShopPanel[] = "f9f96188361c546bcb2aeb68379510af";
inline constexpr char RestartPanel[] = "603a8a9e241c2415d883616a60e41ce7";
inline constexpr char LoadingPanel[] = "6047015e28a30406eb835efa486bfb5d";
inline constexpr char SettingsPanel[] = "2b38aa7e0953e47cb8de6ff426a62d4e";

// The rows are written out by hand in the source file. A constant added above without a row there
// still compiles and still works as an id, but this table gives no name for it.
std::span<const NamedPanelId> Table();

}  // namespace framework::UIPanels
