# The About window and the three advert windows, and their texts (books.cpp,
# listed with the library because the main window's menu needs the titles).
target_sources(ui PRIVATE
    advertwindow.cpp advertwindow.h
    form2.cpp form2.h
    form3.cpp form3.h
    form4.cpp form4.h
    form5.cpp form5.h
    infoparts.cpp infoparts.h
    infowindows.cpp infowindows.h
)
