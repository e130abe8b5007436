CQelTSTrigger
{
    tid = "68";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckPCRace
            {
                raceflg = "0";
            }
        }
    }
}
