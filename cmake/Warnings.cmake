# One warnings setting for the whole tree.
add_library(tarvex_warnings INTERFACE)
target_compile_options(tarvex_warnings INTERFACE -Wall -Wextra)
if(TARVEX_WERROR)
    target_compile_options(tarvex_warnings INTERFACE -Werror)
endif()
if(TARVEX_SANITIZE)
    # Undefined behaviour stops the program (and fails its test) instead of going on.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
