# Compiles through ccache when it is installed (scripts/install-deps.sh --ccache installs it): a
# rebuild after a branch switch, or of another worktree of the same sources, then costs little.
option(TESSIVANE_CCACHE "Compile through ccache when it is installed" ON)
if(TESSIVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TESSIVANE_CCACHE_PROGRAM ccache)
  if(TESSIVANE_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TESSIVANE_CCACHE_PROGRAM})
  endif()
endif()
