# The floors of the game code, lowest first. Each folder of src/ named here is a library that
# links the platform and every folder on the floors below it; a source may include only headers
# of its own folder, of lower floors and of the platform. Folders sharing a floor (separated by
# "|") do not include each other. cmake/check_floors.cmake enforces the rule on every build.
set(game_floors
  "services"                  # gateways to the online services, over the platform's stand-ins
  "records"                   # stored records: replays, run records, custom levels, their files
  "core"                      # stored state, data hub, goals, texts, backup
  "frontend"                  # widgets: loading overlay, screen manager, dialogs, music, wallet
  "gameplay"                  # doll, vehicle, camera, effects, score panel, the run's hooks
  "hazards"                   # level and hazards
  "screens"                   # results, selection windows, free coins, level list
  "run"                       # the game scene's controller, power bar, end of run
  "replay|editor|meta"        # replay and editor scenes, meta game
  "menu"                      # the menu scene: attract loop, hub, level select, statistics, customization
  "host")                     # the assembled game: registers every floor's components
