// The crash handler of the client: keeps the options of a game session and
// writes the error report beside the data.
#pragma once

long VyrExceptionHandler(void* exceptionInfo);
