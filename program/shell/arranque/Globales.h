#pragma once
// Program-wide state of module General: the places of the databases, the
// message-box answer, the progress counters and the outside library's object
// while one call uses it. Every value lives for the whole run; texts start
// empty, numbers at 0. The interface language is the string table's
// (BaseIdioma in TablaCadenas.h).

#include <QString>

#include <cstdint>
#include <memory>

// Version of the program as major.minor.revision ("1.17.1").
extern QString VersionPrograma;
// Full path of the user database "718Mod.mdb".
extern QString RutaMdbMod;
// Full path of the reference database, file kArchivoMdbLec.
extern QString RutaMdbLec;
// The reference database's file name: it comes with the program.
inline const QString kArchivoMdbLec = QStringLiteral("718Lec.mdb");
// The database folder, ending in "/".
extern QString RutaTablas;
// Answer of the program's message box: 0 Aceptar, 1 Cancelar.
extern int32_t RespuestaMensaje;
// Whether the message box offers its do-not-show-again check box.
extern bool MostrarCasillaAviso;
// Steps of the current long operation and the steps done so far.
extern int32_t ProgresoMaximo;
extern int32_t ProgresoActual;
// Default folder of the telematic submission files ("telematica" in the
// user's home), without a trailing "/".
extern QString RutaTelematica;

// The outside library's object during the one call that uses it; empty at
// all other times. Hold it through UsoTressa, which empties it on every exit.
extern std::shared_ptr<void> ObjetoTressa;

// A new object of the outside library, kept in ObjetoTressa for the life of
// this guard.
template <class T>
class UsoTressa {
 public:
  UsoTressa() : objeto_(std::make_shared<T>()) { ObjetoTressa = objeto_; }
  ~UsoTressa() { ObjetoTressa.reset(); }
  UsoTressa(const UsoTressa&) = delete;
  UsoTressa& operator=(const UsoTressa&) = delete;

  T* operator->() const { return objeto_.get(); }
  T& operator*() const { return *objeto_; }

 private:
  std::shared_ptr<T> objeto_;
};
