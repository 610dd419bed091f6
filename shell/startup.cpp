#include "shell/startup.h"

#include "platform/numbers.h"
#include "platform/text.h"

using pf::J;

void ReseedRandomNumbers(SharedState& s) {
  // The seed is the sum of hours, minutes and seconds, each read from its own look at the clock.
  s.ENZAN = pf::Val(pf::Left(s.rt->TimeOfDay(), 2));
  s.ENZAN = s.ENZAN + pf::Val(pf::Mid(s.rt->TimeOfDay(), 4, 2));
  s.ENZAN = s.ENZAN + pf::Val(pf::Right(s.rt->TimeOfDay(), 2));
  s.rt->Randomize(static_cast<int>(pf::Int(s.ENZAN)));
}

void StartProgram(SharedState& s) {
  pf::Runtime& rt = *s.rt;
  rt.Service();
  rt.SetFontName(J("ｺﾞｼｯｸ"));
  rt.SetFontSize(16);
  rt.SetDrawWidth(3);
  ReseedRandomNumbers(s);
  s.YMOTO = 4;
  s.Y5 = 1056;
  s.Y6 = 648;
  // II1_s is given by the program before start-up (its title).
  s.TITLE_sa.Dim(40);
  s.F_a.Dim(40);
  s.A1_sa.Dim(80);
  s.T_a.Dim(80);
  s.KASANARIY_sa.Dim(2, 5);
  s.R1A_a.Dim(2, 10);
  s.GY5_a.Dim(50);
  s.t0014_a.Dim(50);
  s.Q_a.Dim(10);
  s.CC_a.Dim(10);
  s.X_sa.Dim(20);
  s.Y_sa.Dim(20);
  s.SAIGO_sa.Dim(10);
  s.GX3_a.Dim(40);
  s.GY3_a.Dim(40);
}

void ShowRuntimeError(SharedState& s, int step, int code) {
  pf::Runtime& rt = *s.rt;
  rt.Cls();  // the cleared window is dark, so that the yellow message reads
  s.ENZAN = static_cast<float>(step);
  s.A_s = pf::Str(s.ENZAN);
  s.X17 = static_cast<float>(code);
  s.LT_s = pf::Str(s.X17);
  rt.Text(288, 432, 1, 1, 13, s.A_s + "," + s.LT_s + J("エラーが発生しました。マウスで×をクリックして下さい。"));
  rt.IdleUntilClosed(step, code);
}
