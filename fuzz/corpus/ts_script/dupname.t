CQelTSGroup CQelTSGroup000 { } CQelTSGroup { } // dup
