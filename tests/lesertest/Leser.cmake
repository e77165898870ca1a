# Output checked with independent DXF readers: ezdxf (Debian's python3-ezdxf, run
# with the system's Python) and GDAL's ogrinfo (gdal-bin).
add_test(NAME lesertest
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/leser.py
            $<TARGET_FILE:valdrome>)
set_tests_properties(lesertest PROPERTIES TIMEOUT 120)
