# Writes the site's service worker: the template with the list of every file
# of the site and one digest over all of them.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digest_input "")
set(list "")
foreach(file ${files})
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND digest_input "${file} ${hash}\n")
    if(file STREQUAL "index.html")
        string(APPEND list "    './',\n") # the address the site is opened by
    endif()
    string(APPEND list "    './${file}',\n")
endforeach()
string(SHA256 VERSION "${digest_input}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(FILES "${list}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
