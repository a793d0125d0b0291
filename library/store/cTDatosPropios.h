#pragma once
// The shape the four own-data classes share: an object holds one own-data
// row of a declared record (its columns as public fields, set and read
// unchanged) and reads, inserts, overwrites and copies that row in its table
// on the user database the caller has opened on ConexionGlobal(). The record's
// keys are passed to each method; the object keeps none.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <span>

#include "library/data/Registro.h"
#include "library/data/Valor.h"

namespace Kendrum {

struct ValorColumna;

class cTDatosPropios : public Objeto {
 public:
  // The record's row as a FilaResultado of the own columns (text, one empty
  // slot after the last), found by CSDO alone; null when it has none.
  Valor CargarDatos(int32_t csdo) const;
  // Inserts the fields as the row of the record (CSCI, CSDO).
  bool InsertarDatos(int32_t csdo, int32_t csci) const;
  // Writes the fields over the row of (CSCI, CSDO); no row, no change.
  bool ModificarDatos(int32_t csdo, int32_t csci) const;
  // Copies the row of (lngCSCIOrg, lngCSDOrg) as the row of (lngCSCI,
  // lngCSDO), exactly as stored; false when the source record has none.
  bool DuplicarDatosPropios(int32_t lngCSCI, int32_t lngCSCIOrg, int32_t lngCSDO,
                            int32_t lngCSDOrg) const;
  // Checks the own-data slots of a save form (from slot 21), appending each
  // fault to the ErroresPorControl the common checks started. The books'
  // checks are in ValidarAlGuardarFacturas.cpp and
  // ValidarAlGuardarBienesIntracomunitarias.cpp.
  virtual void Validar(const Matriz& vBuffer, Matriz& vBufferErrores) const = 0;

  // The statements of one own-data table, made once from its column list.
  struct SentenciasTabla {
    SentenciasTabla(const QString& clase, const QString& nombre, const QStringList& columnas);
    QString tabla;          // the table's name
    QString listaColumnas;  // its own columns in order, joined by ", "
    QString lugarCargar;    // location text of a fault while loading
    QString cargar;
    QString insertar;
    QString modificar;
    QString duplicar;
    QString borrar;             // the rows of one record (CSCI, CSDO)
    QString borrarDeclaracion;  // the rows of every record of a return (CSCI)
  };
  virtual const SentenciasTabla& Sentencias() const = 0;
  // Inserts the row of the record (CSCI, CSDO) into the table of `tabla`
  // from values already read, the table's columns after CSCI and CSDO in
  // order.
  static void InsertarFila(const SentenciasTabla& tabla, int32_t csdo, int32_t csci,
                           std::span<const ValorColumna> valores);

 protected:
  // The fields in the table's column order, as they are bound: text with each
  // apostrophe turned into an acute accent.
  virtual QVariantList Valores() const = 0;
};

}  // namespace Kendrum
