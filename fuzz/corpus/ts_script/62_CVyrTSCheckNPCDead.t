CQelTSTrigger
{
    tid = "62";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckNPCDead
            {
            }
        }
    }
}
