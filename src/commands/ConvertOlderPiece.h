#pragma once

#include <string>

#include "storage/ConvertOldPiece.h"

namespace sorvanta {

namespace commandtext {
inline constexpr const char* ConvertConfirmTitle = "Convert Tidewell Player files to Sorvanta";
inline constexpr const char* ConvertChoiceTitle = "Convert from Tidewell Player to Sorvanta";
inline constexpr const char* ConvertFileTitle = "Convert Tidewell Player file to Sorvanta";
inline constexpr const char* ConvertFilter = "Midi Files (*.PLY)|*.PLY";
}  // namespace commandtext

struct Session;
class UserInterface;
class MainWindowView;

// Miscellaneous, Convert: after a confirmation and the save prompt, asks for
// an older product's header file, copies that piece into a new piece
// directory in the file directory and opens the result, marked changed (its
// compiled items reach the header file with the next Save).
void ConvertOlderPiece(Session& session, UserInterface& ui, MainWindowView& view);

// Why a chosen path or a conversion was refused, as the command says it;
// title is the old piece's.
void ShowOldPathProblem(UserInterface& ui, OldPathProblem problem);
void ShowConversionFailure(UserInterface& ui, const ConversionResult& result, const std::string& title);

}  // namespace sorvanta
