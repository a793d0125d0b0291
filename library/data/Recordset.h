#pragma once
// The rows of one query on a database of the connection. Rows are read as the
// query yields them; the first move back (MoveLast then MoveFirst, as the
// array converter does) keeps them in memory so the cursor can go both ways.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "library/data/Valor.h"

namespace Kendrum {

class Sentencia;

class Recordset {
 public:
  // `sentencia` has its values bound and has not run yet; `alCerrar` tells
  // its owner that the recordset is closed.
  Recordset(std::shared_ptr<Sentencia> sentencia, std::function<void(Recordset*)> alCerrar);
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // No current row: past the last one, or the query gave none.
  bool EsFin() const;
  // Rows seen so far; the whole count after MoveLast.
  int RecordCount() const;
  void MoveNext();
  void MoveFirst();
  void MoveLast();

  int CantidadCampos() const { return static_cast<int>(nombres_.size()); }
  QString NombreCampo(int k) const;
  // Column k of the current row; fault 3021 when there is no current row.
  QVariant Campo(int k) const;
  QVariant Campo(const QString& nombre) const;
  Valor ValorCampo(int k) const { return Valor::DeQVariant(Campo(k)); }
  Valor ValorCampo(const QString& nombre) const { return Valor::DeQVariant(Campo(nombre)); }
  // Column k of the current row as the result arrays hold it (a number in its
  // ordinary text form, null as empty text), reusing the room of `destino`:
  // the way to read very many rows.
  void TextoCampo(int k, QString& destino) const;
  // Column k of the current row as the engine holds it, without a copy: the
  // UTF-8 text (null as empty), valid until the next move or the next read
  // of that column; the value as a whole number or a real one (null and
  // text that is no number as 0).
  QByteArrayView Utf8Campo(int k) const;
  int64_t EnteroCampo(int k) const;
  double RealCampo(int k) const;

  void Close();
  bool Abierto() const { return sentencia_ != nullptr; }

 private:
  void Materializar();

  int Indice(const QString& nombre) const;

  std::shared_ptr<Sentencia> sentencia_;
  std::function<void(Recordset*)> alCerrar_;
  std::vector<QString> nombres_;
  bool enMemoria_ = false;
  std::vector<std::vector<QVariant>> filas_;
  mutable std::vector<QByteArray> utf8_;  // Utf8Campo of rows kept in memory
  int posicion_ = 0;                      // index of the current row
  int vistas_ = 0;                        // rows seen while streaming
  bool finStream_ = false;                // the query has no more rows
};

}  // namespace Kendrum
