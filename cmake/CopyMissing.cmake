# cmake -DSRC=dir -DDST=dir -P CopyMissing.cmake
# Copies every file of SRC into DST unless DST already has it.
file(GLOB_RECURSE _files RELATIVE ${SRC} LIST_DIRECTORIES true ${SRC}/*)
file(MAKE_DIRECTORY ${DST})
foreach(_f ${_files})
  if(IS_DIRECTORY ${SRC}/${_f})
    file(MAKE_DIRECTORY ${DST}/${_f})
  elseif(NOT EXISTS ${DST}/${_f})
    get_filename_component(_d ${DST}/${_f} DIRECTORY)
    file(COPY ${SRC}/${_f} DESTINATION ${_d})
  endif()
endforeach()
