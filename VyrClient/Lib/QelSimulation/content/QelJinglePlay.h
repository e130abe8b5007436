// A match's jingle: a one-shot on the jingle channel group, its handle not kept.
#pragma once

void QelPlayMatchJingle(const char* file);
