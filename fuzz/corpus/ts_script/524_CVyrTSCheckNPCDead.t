CQelTSTrigger
{
    tid = "524";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckNPCDead
            {
                idxlist = ";5";
            }
        }
    }
}
