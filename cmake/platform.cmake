# The engine layer: one library per module folder of src/platform, and `platform` over all of
# them. Include roots are src/platform only, so platform code cannot reach a game header: the
# build keeps the boundary. A module folder without sources yet is an interface library.
function(platform_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/${name}/*.cpp)
  if(sources)
    add_library(platform_${name} STATIC ${sources})
    target_include_directories(platform_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src/platform)
    target_compile_options(platform_${name} PRIVATE ${STICKFALL_WARNINGS})
    target_link_libraries(platform_${name} PUBLIC ${M_DEPS})
  else()
    add_library(platform_${name} INTERFACE)
    target_include_directories(platform_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src/platform)
    target_link_libraries(platform_${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

platform_module(engine DEPS nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)
target_compile_definitions(platform_engine PUBLIC STICKFALL_RESOURCES="${STICKFALL_RESOURCES}")
platform_module(text DEPS platform_engine ICU::uc ICU::i18n)
platform_module(io DEPS platform_engine platform_text)
platform_module(prefs DEPS platform_engine platform_text platform_io)
platform_module(tween DEPS platform_engine)
platform_module(anim DEPS platform_engine)
platform_module(physics DEPS platform_engine box2d::box2d)
platform_module(render DEPS platform_engine platform_io SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
platform_module(audio DEPS platform_engine OpenAL::OpenAL)
# The debug GUI's SDL_Renderer backend ships only as a source file with Debian's imgui.
add_library(imgui_sdlrenderer STATIC /usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp)
target_include_directories(imgui_sdlrenderer PUBLIC /usr/include/imgui/backends)
target_link_libraries(imgui_sdlrenderer PUBLIC PkgConfig::IMGUI SDL2::SDL2)
platform_module(ui DEPS platform_engine platform_anim platform_render platform_tween platform_text PkgConfig::IMGUI imgui_sdlrenderer)
platform_module(sdk DEPS platform_engine platform_io platform_render platform_ui SDL2::SDL2)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE
  platform_engine platform_text platform_io platform_prefs platform_tween platform_anim
  platform_physics platform_render platform_audio platform_ui platform_sdk)
