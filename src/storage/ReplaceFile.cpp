#include "storage/ReplaceFile.h"

#include "storage/FileReplacement.h"

namespace sorvanta {

FileWriteResult ReplaceFile(const std::filesystem::path& target, std::string_view bytes)
{
    FileReplacement replacement(target);
    if (FileWriteResult opened = replacement.Begin(); !opened.Ok()) {
        return opened;
    }
    replacement.Write(bytes);  // a failed write is Commit's to report
    return replacement.Commit();
}

}  // namespace sorvanta
