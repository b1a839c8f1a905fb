"""The pictures on the ability shop's cards: an icon, and in its corner a badge that says what gets better."""

from icons import all_icons, icon
from svg import *

# Ability -> its icon and its badge.
ABILITIES = {
    "small_hp": ("heart", None),
    "big_hp": ("heart", "plus"),
    "increase_max_hp": ("shield", "heart"),
    "extra_life": ("extra_life", None),
    "drill_vampirism": ("drill", "drop"),
    "increase_drill_damage": ("drill", "up"),
    "increased_overheat_time": ("drill", "clock"),
    "increased_hook_speed": ("claw", "speed"),
    "increased_max_distance_hook": ("claw", "target"),
    "increased_percent_get_barrel": ("barrel", "plus"),
    "explosive_enemy": ("bomb", "skull"),
    "freezing": ("snowflake", None),
    "improve_freezing": ("snowflake", "up"),
    "fire": ("flame", None),
    "improve_fire": ("flame", "up"),
    "lightning": ("lightning", None),
    "improve_lightning": ("lightning", "up"),
    "slowmo": ("hourglass", None),
    "improve_slowmo": ("hourglass", "up"),
    "turret": ("turret", None),
    "improve_turret": ("turret", "up"),
}


def all_ability_icons():
    """Name -> picture."""
    art = {name.removeprefix("icons/"): picture.body for name, picture in all_icons().items()}
    art["plus"] = outlined(line("M50 19V79M20 49H80", GREEN, 24), outline=8)
    art["up"] = outlined(path("M50 14L84 50H63V85H37V50H16Z", GREEN, 8), outline=8)

    def card(main, badge):
        if not badge:
            return icon(art[main], size=224)
        return icon(f'<g transform="scale(0.88)">{art[main]}</g>',
                    f'<g transform="translate(51 50) scale(0.5)">{art[badge]}</g>', size=224)

    return {f"abilities/{name}": card(*parts) for name, parts in ABILITIES.items()}
