/*
 * Compares identities and versions so that an unknown one matches nothing, not even another
 * unknown one.
 */
#include "support/file_identity.h"

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.known && b.known && a.volume == b.volume && a.file == b.file;
}

bool SameVersion(const FileVersion& a, const FileVersion& b) {
    return a.known && b.known && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}
