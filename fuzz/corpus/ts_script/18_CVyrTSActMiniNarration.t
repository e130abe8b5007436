CQelTSTrigger
{
    tid = "18";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActMiniNarration
            {
                taid = "255";
                tidx = "-1";
            }
        }
    }
}
