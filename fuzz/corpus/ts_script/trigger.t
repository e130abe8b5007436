CQelTSTrigger main
{
  tid = 5; rq = 1;
  CQelTSGroup { gid = 0;
    CQelTSCont { cid = 0; prelnk = "1;2;"; CQelTSAction { taid = 1; } CQelTSEvent { } }
  }
}
