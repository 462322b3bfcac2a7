# The time the build stamps into what it makes (the resources' times, the
# package's file times), so that the same sources give the same bytes
# whenever they are built: SOURCE_DATE_EPOCH when the caller sets it, as
# reproducible-build tools do, else the date of the newest entry of the
# changelog, as Debian takes it. The changelog travels with every copy of
# the sources, a git history does not.
#
# qvo_source_date_epoch(<changelog> <result variable>)

include_guard(GLOBAL)

function(qvo_source_date_epoch changelog result)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
        endif()
        set(${result} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    # The first trailer line: " -- Name <mail>  Thu, 10 Dec 2026 12:00:00 +0000"
    file(STRINGS "${changelog}" _trailer REGEX "^ -- " LIMIT_COUNT 1)
    set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT _trailer MATCHES
       "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: its newest entry has no date as Debian writes it")
    endif()
    set(_day ${CMAKE_MATCH_1})
    list(FIND _months ${CMAKE_MATCH_2} _month)
    math(EXPR _month "${_month} + 1")
    set(_year ${CMAKE_MATCH_3})
    math(EXPR _clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    math(EXPR _offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    # Days since 1970-01-01 of a date of the Gregorian calendar, counted in
    # years that begin on 1 March so that the leap day falls last.
    if(_month LESS_EQUAL 2)
        math(EXPR _year "${_year} - 1")
        math(EXPR _month "${_month} + 9")
    else()
        math(EXPR _month "${_month} - 3")
    endif()
    math(EXPR _era "${_year} / 400")
    math(EXPR _yoe "${_year} - ${_era} * 400")
    math(EXPR _doy "(153 * ${_month} + 2) / 5 + ${_day} - 1")
    math(EXPR _doe "${_yoe} * 365 + ${_yoe} / 4 - ${_yoe} / 100 + ${_doy}")
    math(EXPR _days "${_era} * 146097 + ${_doe} - 719468")
    math(EXPR _epoch "${_days} * 86400 + ${_clock} - ${_offset}")
    set(${result} ${_epoch} PARENT_SCOPE)
endfunction()
