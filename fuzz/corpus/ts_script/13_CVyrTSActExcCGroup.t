CQelTSTrigger
{
    tid = "13";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActExcCGroup
            {
                gid = "255";
                rtype = "1";
                taid = "255";
            }
        }
    }
}
