CQelTSTrigger
{
    tid = "76";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckWItem
            {
                iidx = "-1";
            }
        }
    }
}
