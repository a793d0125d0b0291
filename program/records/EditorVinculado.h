#pragma once
// A tab of the record editor whose boxes are bound to their model by a table
// (Vinculo). The record editor takes every such tab's boxes into the models
// on each key released inside it and once more when Guardar starts, so that
// a key released after the focus moved on is never lost.

class EditorVinculado {
 public:
  virtual ~EditorVinculado() = default;

  // Every box the user can type in, into its model as it stands; a change
  // marks the current record modified.
  virtual void Recoger() = 0;
};
