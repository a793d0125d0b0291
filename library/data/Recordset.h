#pragma once
// The rows of one query on a database of the connection. Rows are read as the
// query yields them; the first move back (MoveLast then MoveFirst, as the
// array converter does) keeps them in memory so the cursor can go both ways.

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "library/data/Valor.h"

namespace Kendrum {

class Recordset {
 public:
  // `alCerrar` hands the statement back to its owner's cache.
  Recordset(std::shared_ptr<QSqlQuery> consulta, std::function<void(Recordset*)> alCerrar);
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

  int CantidadCampos() const { return registro_.count(); }
  QString NombreCampo(int k) const { return registro_.fieldName(k); }
  // Column k of the current row; fault 3021 when there is no current row.
  QVariant Campo(int k) const;
  QVariant Campo(const QString& nombre) const;
  Valor ValorCampo(int k) const { return Valor::DeQVariant(Campo(k)); }
  Valor ValorCampo(const QString& nombre) const { return Valor::DeQVariant(Campo(nombre)); }

  void Close();
  bool Abierto() const { return consulta_ != nullptr; }

 private:
  void Materializar();

  std::shared_ptr<QSqlQuery> consulta_;
  std::function<void(Recordset*)> alCerrar_;
  QSqlRecord registro_;
  bool enMemoria_ = false;
  std::vector<std::vector<QVariant>> filas_;
  int posicion_ = 0;       // index of the current row
  int vistas_ = 0;         // rows seen while streaming
  bool finStream_ = false; // the query has no more rows
};

}  // namespace Kendrum
