# Settings shared by every target the project builds from its own sources.
# tessivar_target(<target> [NO_SANITIZERS]) turns warnings on and fatal, and
# adds the sanitizers when the sanitizer configuration is chosen. In the fuzz
# configuration every target gets the fuzzer's coverage and the sanitizers, so
# the core libraries are instrumented like the fuzz programs that link them.
# NO_SANITIZERS keeps the warnings but never instruments the target: for build
# tools, whose output must not depend on the configuration (nor print leak
# reports into the build).
function(tessivar_target target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_SANITIZERS" "" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tessivar_target: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  endif()
  if(arg_NO_SANITIZERS)
    return()
  endif()
  if(TESSIVAR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(TESSIVAR_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
