if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Clawbit needs clang 19 or later (g++ 12 frees temporaries in co_await expressions twice). "
                      "Run scripts/setup and configure with a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # Without this sloppiness ccache passes over everything that uses the precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  CCACHE_DEPEND=1 ${CCACHE})
endif()

include_directories(src)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED CLAWBIT_DEV=$<BOOL:${CLAWBIT_DEV}>)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fpch-instantiate-templates
                    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld)

if(CLAWBIT_DEV)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# The standard library's own std::stable_sort calls a function that it has marked as deprecated.
add_compile_options(-Wno-deprecated-declarations)
